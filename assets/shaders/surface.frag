in vec3 vPosition;
in vec4 vColor;
out vec4 result;

#if TEXTURED
in vec2 vUv;
uniform sampler2D picture;
#endif
#if LIGHTS || LIGHTMAPPED
in vec3 vLight;
#endif
#if LIGHTMAPPED
in vec2 vLightmapUv;
uniform sampler2D lightmap;
uniform float lightmapStrength;
#endif

#if LIGHTS
in vec3 vNormal;
// Three for each lamp: position and 1 / range²; colour and the cone's offset; the cone's scaled axis.
uniform vec4 lamps[LIGHTS * 3];

vec3 lampLight(vec4 place, vec4 color, vec3 axis) {
    vec3 toLamp = place.xyz - vPosition;
    float squared = dot(toLamp, toLamp) + 1e-6;
    float inverseDistance = inversesqrt(squared);
    float facing = max(dot(vNormal, toLamp) * inverseDistance, 0.0);
    float cone = clamp(dot(axis, toLamp) * inverseDistance + color.w, 0.0, 1.0);
    float reach = max(1.0 - squared * place.w, 0.0) * cone;
    return color.rgb * (reach * reach * facing * (2.0 - facing));
}
#endif

void main() {
    vec4 color = vColor;
#if TEXTURED
    color *= texture(picture, vUv);
#endif
#if CUTOUT
    if (color.a < 0.5) discard;
#endif
#if LIGHTS || LIGHTMAPPED
    vec3 light = vLight;
#if LIGHTMAPPED
    light += texture(lightmap, vLightmapUv).rgb * lightmapStrength;
#endif
#if LIGHTS
    for (int i = 0; i < LIGHTS; ++i) light += lampLight(lamps[i * 3], lamps[i * 3 + 1], lamps[i * 3 + 2].xyz);
#endif
    // Overlapping lamps do not bleach a surface.
    color.rgb *= min(light, 2.0);
#endif
    result = vec4(fogged(color.rgb, vPosition), color.a);
}
