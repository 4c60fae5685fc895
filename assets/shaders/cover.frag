in vec2 vUv;
in vec3 vDirection;
out vec4 oColor;

#ifdef SKY

uniform vec3 uZenith;
uniform vec3 uHorizon;

void main() {
    // Most of the change lies low, where a portrait camera looks.
    float low = 1.0 - clamp(normalize(vDirection).y * 1.6, 0.0, 1.0);
    oColor = vec4(mix(uZenith, uHorizon, low * low), 1.0);
}

#else

uniform sampler2D uImage;
uniform float uTime;
uniform vec4 uParameters;

vec4 Filter(vec2 uv);

void main() { oColor = Filter(vUv); }

#endif
