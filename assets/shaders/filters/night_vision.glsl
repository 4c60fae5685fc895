// An image intensifier: a bright green picture with grain and scan lines, in which warm colours glow.
vec4 Filter(vec2 uv) {
    vec3 scene = texture(uImage, uv).rgb;
    float warmth = max(scene.r - 0.6 * scene.g, 0.0);
    // Like the real thing it adapts, so that it is of use by day as well.
    vec3 around = (texture(uImage, vec2(0.1, 0.3)).rgb + texture(uImage, vec2(0.9, 0.3)).rgb +
                   texture(uImage, vec2(0.3, 0.1)).rgb + texture(uImage, vec2(0.7, 0.1)).rgb) / 4.0;
    const vec3 kWeights = vec3(0.45, 0.35, 0.2);
    float light = 0.55 * pow(dot(scene, kWeights) / max(dot(around, kWeights), 0.1), 1.25) + warmth * 0.5;
    float grain = fract(sin(dot(floor(uv * vec2(270.0, 480.0)) + floor(uTime * 20.0), vec2(12.9898, 78.233))) * 43758.5);
    light *= 0.95 + 0.05 * sin(uv.y * 900.0) + 0.12 * (grain - 0.5);
    vec3 glow = mix(vec3(0.0, 0.1, 0.04), vec3(0.3, 0.95, 0.35), min(light, 1.0));
    return vec4(mix(glow, vec3(0.9, 1.0, 0.8), smoothstep(0.75, 1.3, light)), 1.0);
}
