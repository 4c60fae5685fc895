// One triangle that covers the viewport at the far plane, for the sky and for image filters.
uniform mat4 uViewToWorld;

out vec2 vUv;
out vec3 vDirection;

void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    vDirection = mat3(uViewToWorld) * vec3(vUv * 2.0 - 1.0, 1.0);
    gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
}
