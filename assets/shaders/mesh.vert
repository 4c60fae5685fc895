// Every mesh, in every pass. Poses come as the three rows of a matrix: one for each instance, or one for each bone.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aWeights;
layout(location = 6) in mat3x4 aPose;
layout(location = 9) in vec4 aTint;

uniform mat4 uWorldToClip;
uniform mat4 uWorldToShadow;
uniform vec4 uEye;  // A position, or with w = 0 a direction.
uniform vec4 uDepthPlane;
uniform vec4 uTiling;
uniform vec4 uOutline;  // Half the viewport, and the width, in pixels.
uniform vec3 uShadow;   // A texel in the world, a texel in the map, the strength.

#if !defined(SHADOW_PASS) && !defined(OUTLINE_PASS)
out vec4 vColor;
out vec3 vNormal;
out vec3 vToEye;
out vec3 vShadowPosition;
out vec3 vRestPosition;
out vec3 vRestNormal;
out vec3 vWorldPosition;
out vec2 vUv;
out float vDepth;
#endif

#ifdef SKINNED
uniform vec4 uBones[144];

mat3x4 Bone(float index) {
    int first = int(index) * 3;
    return mat3x4(uBones[first], uBones[first + 1], uBones[first + 2]);
}
#endif

void main() {
#ifdef SKINNED
    mat3x4 pose = Bone(aBones.x) * aWeights.x + Bone(aBones.y) * aWeights.y + Bone(aBones.z) * aWeights.z +
                  Bone(aBones.w) * aWeights.w;
#else
    mat3x4 pose = aPose;
#endif
    vec4 world = vec4(vec4(aPosition, 1.0) * pose, 1.0);
    gl_Position = uWorldToClip * world;

#ifndef SHADOW_PASS
    // Dividing by each axis's squared scale keeps normals upright on a stretched mesh.
    vec3 squaredScale = pose[0].xyz * pose[0].xyz + pose[1].xyz * pose[1].xyz + pose[2].xyz * pose[2].xyz;
    vec3 normal = normalize(vec4(aNormal / max(squaredScale, 1e-8), 0.0) * pose);

#ifdef OUTLINE_PASS
    vec2 outwards = (uWorldToClip * vec4(normal, 0.0)).xy * uOutline.xy;
    gl_Position.xy += outwards / max(length(outwards), 1e-4) * uOutline.z / uOutline.xy * gl_Position.w;
#else
    vColor = aColor * aTint;
    vNormal = normal;
    vToEye = uEye.xyz - world.xyz * uEye.w;
    // Looking the shadow up a little off the surface keeps a surface from shading itself.
    vShadowPosition = (uWorldToShadow * (world + vec4(normal * uShadow.x * 1.8, 0.0))).xyz * 0.5 + 0.5;
    vRestPosition = aPosition;
    vRestNormal = aNormal;
    vWorldPosition = world.xyz;
    vUv = aUv * uTiling.xy + uTiling.zw;
    vDepth = dot(uDepthPlane, world);
#endif
#endif
}
