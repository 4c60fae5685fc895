// Round spots in staggered rows along the body. vUv.y is their width in rows.
// uParameters[0] holds their colour, and how many rows there are to a metre.
vec4 Surface(vec4 base) {
    vec3 p = vRestPosition * uParameters[0].w;
    // Rows are counted out from the spine and on down the flank.
    vec2 sheet = vec2(p.z, 0.85 * (p.y - abs(p.x)));
    sheet.x += 0.5 * floor(sheet.y);
    vec2 chance = fract(sin(floor(sheet) * mat2(12.9, 78.2, 39.3, 11.1)) * 437.5);
    // They shrink away on the chest and the rump, where they would be drawn out.
    float width = vUv.y * (1.0 - smoothstep(0.6, 0.9, abs(vRestNormal.z)));
    float edge = width * (0.38 + 0.14 * chance.y) - length(fract(sheet) - 0.38 - 0.24 * chance);
    float blur = length(fwidth(p)) * 0.5 + 0.002;
    return vec4(mix(base.rgb, uParameters[0].rgb, smoothstep(-blur, blur, edge) * smoothstep(0.1, 0.2, width)), base.a);
}
