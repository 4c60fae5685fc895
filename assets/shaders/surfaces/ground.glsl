// Two-tone turf with a glade, trails and beaches. `base` carries the shadows of the plants.
// Parameters, each a colour and a number: 0 ground, 1 / scale; 1 patches, paved; 2 glade, its radius;
// 3 trail, the count of trails; 4 beach, the count of trails and ponds. Then 5 the beach's width, and the patches.

float Inside(float edge, float blur) {
    return clamp(0.5 - edge / blur, 0.0, 1.0);
}

// A smooth wave in -1..1 with a period of 1, cheaper than a sine.
vec2 Wave(vec2 x) {
    vec2 t = abs(fract(x) * 2.0 - 1.0);
    return t * t * (6.0 - 4.0 * t) - 1.0;
}

float Blotches(vec2 p) {
    vec2 waves = Wave(p + 0.27 * Wave(p.yx * vec2(0.71, 0.63) + vec2(0.2, 0.6)));
    return waves.x + waves.y;
}

vec4 Surface(vec4 base) {
    vec2 here = vRestPosition.xz;
    vec2 turf = mat2(0.8, 0.6, -0.6, 0.8) * vWorldPosition.xz * uParameters[0].w;
    float pixel = length(fwidth(here)) + 0.015;
    float paved = uParameters[1].w;
    float fine = Blotches(turf.yx * 0.47) * Inside(pixel - 0.6, 0.8);
    float wobble = fine * 0.12 * (1.0 - paved);

    float patches = Inside(Blotches(turf * 0.11) + fine * 0.22 + 0.2, pixel + 0.06);
    vec3 color = mix(uParameters[0].rgb, uParameters[1].rgb, patches);

    float glade = length(here) - uParameters[2].w;
    vec2 joint = abs(fract(here) - 0.5);
    float seams = max(Inside(min(joint.x, joint.y) - 0.02, pixel), Inside(-glade - 0.3, pixel));
    color = mix(color, uParameters[2].rgb * (1.0 - 0.1 * paved * seams), Inside(glade + wobble * 1.6, pixel));

    for (int i = 0; i < int(uParameters[4].w); ++i) {
        vec4 line = uParameters[6 + 2 * i];
        vec2 offset = here - line.xy;
        float along = clamp(dot(offset, line.zw) / max(dot(line.zw, line.zw), 1e-4), 0.0, 1.0);
        float edge = length(offset - line.zw * along) - uParameters[7 + 2 * i].x + wobble;
        bool trail = i < int(uParameters[3].w);
        color = mix(color, trail ? uParameters[3].rgb : uParameters[4].rgb,
                    Inside(trail ? edge : edge - uParameters[5].x, pixel));
    }
    return vec4(base.rgb * color * (1.0 + 0.012 * fine), 1.0);
}
