// A web of dark, jagged cracks over whatever the mesh shows.
vec4 Surface(vec4 base) {
    vec3 p = vRestPosition * 4.5;
    p += 0.22 * (abs(fract(p.yzx * 1.7) - 0.5) + abs(fract(p.zxy * 1.1) - 0.5));
    vec3 toPlane = abs(fract(mat3(0.80, 0.36, -0.48, -0.60, 0.48, -0.64, 0.0, 0.80, 0.60) * p) - 0.5);
    float crack = 1.0 - smoothstep(0.025, 0.05, min(toPlane.x, toPlane.y));
    return vec4(base.rgb * mix(0.95, 0.25, crack), base.a);
}
