// Polygons with lines between them, as on a giraffe or a shell. vUv.y is about their share of the skin.
// uParameters[0] holds their colour, and how many there are to a metre.
vec4 Surface(vec4 base) {
    // The cells of two staggered grids, which a slant and a gentle warp keep from looking ruled.
    vec3 p = vRestPosition * uParameters[0].w * 0.75;
    p = mat3(0.80, 0.36, -0.48, -0.60, 0.48, -0.64, 0.0, 0.80, 0.60) * vec3(abs(p.x), p.yz);
    p += 0.1 * sin(p.yzx * 3.1);
    vec3 offset = abs(fract(p) - 0.5);
    float beyond = offset.x + offset.y + offset.z - 0.75;
    if (beyond > 0.0) offset = 0.5 - offset;
    float toBorder = min(abs(beyond) * 0.577, 0.5 - max(offset.x, max(offset.y, offset.z)));
    float edge = toBorder - 0.25 * (1.0 - vUv.y);
    float blur = length(fwidth(p)) * 0.4 + 0.001;
    return vec4(mix(base.rgb, uParameters[0].rgb, smoothstep(-blur, blur, edge) * step(0.1, vUv.y)), base.a);
}
