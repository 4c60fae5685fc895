// Large rounded blotches. vUv.y is about their share of the skin.
// uParameters[0] holds their colour, and how many there are to a metre.
vec4 Surface(vec4 base) {
    vec3 p = vRestPosition * uParameters[0].w * 6.283;
    vec3 waves = sin(p + 0.9 * sin(p.yzx * 1.3 + vec3(1.0, 4.0, 2.5)));
    float edge = dot(waves, vec3(0.4, 1.0, 1.0)) - 2.5 + 5.0 * vUv.y;
    float blur = fwidth(edge) * 0.7 + 0.002;
    return vec4(mix(base.rgb, uParameters[0].rgb, smoothstep(-blur, blur, edge) * step(0.05, vUv.y)), base.a);
}
