// Round spots in staggered rows along the body. vUv.x counts them, and vUv.y is their width in rows.
// uParameters[0] holds their colour, and how many rows there are to a metre.
vec4 Surface(vec4 base) {
    vec3 p = vRestPosition * uParameters[0].w;
    // Rows are counted down from the spine and then in under the belly.
    vec2 sheet = vec2(vUv.x, p.y * 0.7 - abs(p.x) * 0.7 * sign(vRestNormal.y + 0.6));
    sheet.x += 0.5 * floor(sheet.y);
    vec2 chance = fract(sin(floor(sheet) * mat2(12.9, 78.2, 39.3, 11.1)) * 437.5);
    float edge = vUv.y * (0.36 + 0.14 * chance.y) - length(fract(sheet) - 0.38 - 0.24 * chance);
    float blur = length(fwidth(p)) * 0.5 + 0.002;
    return vec4(mix(base.rgb, uParameters[0].rgb, smoothstep(-blur, blur, edge) * smoothstep(0.1, 0.2, vUv.y)), base.a);
}
