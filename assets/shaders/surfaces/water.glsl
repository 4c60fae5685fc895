// Toy water: clear and pale in the shallows, with drifting glints and a line of foam that laps at the shore.
// Parameters: 0 the colour; 1 the count of shore patches, and -1 if the water is within them or 1 if around; the patches.

vec4 Surface(vec4 base) {
    vec2 here = vRestPosition.xz;
    float nearest = 1000.0;
    for (int i = 0; i < int(uParameters[1].x); ++i) {
        vec4 line = uParameters[2 + 2 * i];
        vec2 offset = here - line.xy;
        float along = clamp(dot(offset, line.zw) / max(dot(line.zw, line.zw), 1e-4), 0.0, 1.0);
        nearest = min(nearest, length(offset - line.zw * along) - uParameters[3 + 2 * i].x);
    }
    float offshore = nearest * uParameters[1].y;
    float pixel = length(fwidth(here)) + 0.01;

    float swell = sin(here.x * 1.1 + 1.5 * sin(here.y * 0.8 + uTime * 0.7)) +
                  sin(here.y * 2.1 + 1.4 * sin(here.x * 0.7 - uTime * 0.5) + uTime * 0.6);
    float detail = clamp(1.3 - pixel * 1.2, 0.0, 1.0);
    float glint = smoothstep(1.72, 1.76 + pixel, swell) * detail;
    float lap = 0.36 + 0.07 * swell + 0.08 * sin(uTime * 1.3);
    float foam = 1.0 - smoothstep(lap, lap + pixel, offshore);

    float deep = smoothstep(0.0, 3.0, offshore);
    vec3 color = mix(mix(uParameters[0].rgb, vec3(0.7, 1.0, 0.97), 0.45), uParameters[0].rgb, deep);
    color *= 1.0 + 0.05 * detail * (smoothstep(0.0, 0.1 + pixel, swell) - 0.5);
    color = mix(color, vec3(1.0), max(foam, glint * 0.55));
    float alpha = max(mix(0.7, 0.9, deep) + 0.1 * smoothstep(4.0, 14.0, offshore), foam * 0.95);
    // A pond ends at its rim, while a sea runs on under its islands.
    return vec4(base.rgb * color, alpha * max(smoothstep(0.0, pixel, offshore), uParameters[1].y));
}
