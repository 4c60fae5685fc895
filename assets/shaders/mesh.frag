// The toy-box light: a warm sun, sky and ground ambient, a soft rim and a small highlight.
// Colours arrive as sRGB, are lit as their squares and leave as square roots.
uniform vec3 uEmission;

#if defined(SHADOW_PASS)

void main() {}

#elif defined(OUTLINE_PASS)

out vec4 oColor;

void main() { oColor = vec4(uEmission, 1.0); }

#else

uniform sampler2D uTexture;
uniform highp sampler2DShadow uShadowMap;
uniform vec3 uShadow;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
uniform vec3 uRimLight;
uniform vec3 uFogColor;
uniform vec3 uFog;  // Start, 1 / length, density.
uniform float uGloss;
uniform float uRowOrder;
uniform float uTime;
uniform vec4 uParameters[32];

in vec4 vColor;
in vec3 vNormal;
in vec3 vToEye;
in vec3 vShadowPosition;
in vec3 vRestPosition;
in vec3 vRestNormal;
in vec3 vWorldPosition;
in vec2 vUv;
in float vDepth;
out vec4 oColor;

#ifdef SURFACE
vec4 Surface(vec4 base);
#endif

float Sunlight() {
#ifdef SHADOWED
    vec3 at = vec3(vShadowPosition.xy, min(vShadowPosition.z, 1.0));
    vec3 aside = vec3(0.55, 0.35, 0.0) * uShadow.y;
    float open = 0.5 * (texture(uShadowMap, at + aside) + texture(uShadowMap, at - aside));
    vec2 fromMiddle = abs(at.xy - 0.5);
    float withinMap = clamp((0.5 - max(fromMiddle.x, fromMiddle.y)) * 16.0, 0.0, 1.0);
    return 1.0 - (1.0 - open) * withinMap * uShadow.z;
#else
    return 1.0;
#endif
}

vec3 Light(vec3 albedo) {
    vec3 normal = normalize(vNormal);
#ifdef DOUBLE_SIDED
    if (!gl_FrontFacing) normal = -normal;
#endif
    vec3 toEye = normalize(vToEye);
    // The sun wraps a little past the terminator, as it does on anything soft.
    vec3 sun = uSunColor * (clamp(dot(normal, uToSun) * 0.85 + 0.15, 0.0, 1.0) * Sunlight());
    vec3 light = albedo * (mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5) + sun);

    // Level ground is always seen edge-on in the distance and must not glow.
    float edge = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
    light += uRimLight * (albedo + 0.3) * (edge * edge * edge * (1.0 - normal.y * normal.y));
#ifdef GLOSSY
    float facing = max(dot(normal, normalize(toEye + uToSun)), 0.0);
    float sharpness = 24.0 + 160.0 * uGloss;
    float highlight = facing / (sharpness - (sharpness - 1.0) * facing);
    light += sun * (highlight * highlight * uGloss);
#endif
    return light;
}

void main() {
    vec4 base = vColor;
#ifdef TEXTURED
    base *= texture(uTexture, vec2(vUv.x, 0.5 + (vUv.y - 0.5) * uRowOrder));
#endif
#ifdef SURFACE
    base = Surface(base);
#endif
#ifdef LIT
    vec3 color = sqrt(Light(base.rgb * base.rgb) + uEmission);
#else
    vec3 color = sqrt(base.rgb * base.rgb + uEmission);
#endif

#ifdef FOG
#if FOG == 0
    float clearness = 1.0 - clamp((vDepth - uFog.x) * uFog.y, 0.0, 1.0);
#elif FOG == 1
    float clearness = exp(-vDepth * uFog.z);
#else
    float clearness = exp(-(vDepth * uFog.z) * (vDepth * uFog.z));
#endif
    color = mix(uFogColor, color, clearness);
#endif

#ifdef BLENDED
    oColor = vec4(min(color, 1.0) * base.a, base.a);
#else
    oColor = vec4(color, 1.0);
#endif
}

#endif
