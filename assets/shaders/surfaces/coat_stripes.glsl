// Stripes around the body and limbs. vUv.x counts them, and vUv.y is their share of the skin.
// uParameters[0] holds their colour, and how many there are to a metre.
vec4 Surface(vec4 base) {
    vec3 p = vRestPosition * uParameters[0].w;
    float stripe = vUv.x + 0.09 * sin(2.6 * p.y + 1.7 * p.z + 2.0 * abs(p.x));
    float fromMiddle = abs(fract(stripe) - 0.5) * 2.0;
    float blur = fwidth(stripe) + 0.002;
    float ink = smoothstep(-blur, blur, vUv.y - fromMiddle) * smoothstep(0.02, 0.08, vUv.y);
    return vec4(mix(base.rgb, uParameters[0].rgb, ink), base.a);
}
