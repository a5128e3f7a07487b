layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 normal;
layout(location = 4) in vec2 lightmapUv;

uniform mat4 placement;
uniform mat3 normalPlacement;
uniform mat4 viewProjection;
uniform vec4 tint;
uniform vec3 probe[9];
uniform vec4 lightmapScaleOffset;
uniform float twoSided;

out vec3 vPosition;
out vec4 vColor;
#if TEXTURED
out vec2 vUv;
#endif
#if LIGHTS || LIGHTMAPPED
out vec3 vLight;
#endif
#if LIGHTS
out vec3 vNormal;
#endif
#if LIGHTMAPPED
out vec2 vLightmapUv;
#endif

vec3 probeLight(vec3 n) {
    return max(probe[0] + probe[1] * n.y + probe[2] * n.z + probe[3] * n.x + probe[4] * (n.x * n.y) +
                   probe[5] * (n.y * n.z) + probe[6] * (3.0 * n.z * n.z - 1.0) + probe[7] * (n.x * n.z) +
                   probe[8] * (n.x * n.x - n.y * n.y),
               0.0);
}

void main() {
    vPosition = (placement * vec4(position, 1.0)).xyz;
    gl_Position = viewProjection * vec4(vPosition, 1.0);

    vec3 facing = normalize(normalPlacement * normal);
    if (twoSided * dot(facing, vPosition) > 0.0) facing = -facing;

    vColor = color * tint;
#if LIGHTS || LIGHTMAPPED
    vLight = probeLight(facing);
#else
    vColor.rgb *= probeLight(facing);
#endif
#if TEXTURED
    vUv = uv;
#endif
#if LIGHTS
    vNormal = facing;
#endif
#if LIGHTMAPPED
    vLightmapUv = lightmapUv * lightmapScaleOffset.xy + lightmapScaleOffset.zw;
#endif
}
