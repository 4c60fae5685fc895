// Two-tone turf with a glade, trails and beaches. `base` carries the shadows of the plants.
// Parameters, each a colour and a number: 0 ground, 1 / scale; 1 patches, paved; 2 glade, its radius;
// 3 trail, the count of trails; 4 beach, the count of trails and ponds. Then 5 the beach's width, and the patches.

float Inside(float edge, float blur) {
    return clamp(0.5 - edge / blur, 0.0, 1.0);
}

// A smooth wave in -1..1 with a period of 1, cheaper than a sine.
vec3 Wave(vec3 x) {
    vec3 t = abs(fract(x) * 2.0 - 1.0);
    return t * t * (6.0 - 4.0 * t) - 1.0;
}

float Blotches(vec2 p) {
    vec3 waves = Wave(vec3(p.x, dot(p, vec2(-0.43, 0.74)), dot(p, vec2(0.31, 0.57))) + 0.2 * Wave(p.yxy * 0.37));
    return waves.x + waves.y + waves.z;
}

// One round fleck in each cell, lighter (above 0) or darker, which gives bare ground a grain from close by.
float Flecks(vec2 p, float pixel) {
    vec2 cell = mod(floor(p), 61.0);
    vec3 dice = fract((cell.x * vec3(0.731, 0.377, 0.593) + cell.y * vec3(0.419, 0.857, 0.271)) * (cell.x + cell.y * 1.7 + 3.1));
    float edge = length(fract(p) - 0.26 - 0.48 * dice.xy) - 0.06 - 0.18 * fract(dice.z * 7.0);
    return Inside(edge, pixel) * clamp(1.3 - 3.0 * pixel, 0.0, 1.0) * (dice.z > 0.45 ? 1.0 : -1.0);
}

vec4 Surface(vec4 base) {
    vec2 here = vRestPosition.xz;
    vec2 turf = mat2(0.8, 0.6, -0.6, 0.8) * vWorldPosition.xz * uParameters[0].w;
    float pixel = length(fwidth(here)) + 0.015;
    float paved = uParameters[1].w;
    float fine = Blotches(turf.yx * 0.41);
    float wobble = fine * 0.06 * (1.0 - paved);

    float patches = Inside(Blotches(turf * 0.13) + fine * 0.07 + 0.2, pixel * 0.7 + 0.02);
    vec3 color = mix(uParameters[0].rgb, uParameters[1].rgb, patches);

    float glade = length(here) - uParameters[2].w;
    vec2 joint = abs(fract(here) - 0.5);
    float seams = max(Inside(min(joint.x, joint.y) - 0.02, pixel), Inside(-glade - 0.3, pixel));
    color = mix(color, uParameters[2].rgb * (1.0 - 0.1 * paved * seams), Inside(glade + wobble * 1.6, pixel));

    // Tested at its foot: the software rasteriser runs the body once more for a test at the head.
    int i = 0;
    do {
        vec4 line = uParameters[6 + 2 * i];
        vec2 offset = here - line.xy;
        float along = clamp(dot(offset, line.zw) / max(dot(line.zw, line.zw), 1e-4), 0.0, 1.0);
        float edge = length(offset - line.zw * along) - uParameters[7 + 2 * i].x + wobble;
        bool trail = i < int(uParameters[3].w);
        color = mix(color, trail ? uParameters[3].rgb : uParameters[4].rgb,
                    Inside(trail ? edge : edge - uParameters[5].x, pixel) * min(uParameters[4].w, 1.0));
    } while (++i < int(uParameters[4].w));
    float flecks = Flecks(turf * 1.3, pixel * uParameters[0].w) * (1.0 - paved * step(glade, 0.0));
    return vec4(base.rgb * color * (1.0 + flecks * vec3(0.04, 0.028, 0.02)), 1.0);
}
