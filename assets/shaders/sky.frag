in vec2 vUv;
out vec4 result;

// From a place in the view, -1 to 1, to a direction in the world.
uniform mat3 sight;
uniform vec3 tint;
uniform vec3 zenith;
uniform vec3 horizon;
// The direction, and one less the cosine of the disc's radius.
uniform vec4 sun;
uniform vec3 sunColor;
// The colour, and the cover.
uniform vec4 clouds;
uniform vec2 cloudDrift;
uniform float stars;
uniform float air;
uniform sampler2D picture;

const float kStarCells = 140.0;
const float kStarShare = 0.012;

void main() {
    vec3 direction = normalize(sight * vec3(vUv * 2.0 - 1.0, 1.0));
    vec3 color = zenith;

#if STARS
    vec3 grid = (direction + 1.0) * kStarCells;
    float brightness = max(1.0 - grainAt(uvec3(grid)) / kStarShare, 0.0);
    vec3 offCentre = fract(grid) - 0.5;
    float star = stars * brightness * max(1.0 - dot(offCentre, offCentre) * 4.0, 0.0);
#endif

    float offSun = (1.0 - dot(direction, sun.xyz)) / sun.w;
    color += sunColor * (clamp((1.0 - offSun) * 6.0, 0.0, 1.0) + 0.4 / (1.0 + offSun * 0.06));

#if CLOUDS
    vec2 overhead = direction.xz * (0.22 / (max(direction.y, 0.0) + 0.2)) + cloudDrift;
    float depth = textureLod(picture, overhead, 0.0).r + clouds.a - 1.0;
    float cover = clamp(depth * 3.0 + 0.3, 0.0, 0.94);
    color = mix(color, clouds.rgb * (1.0 - 0.45 * depth), cover);
#if STARS
    star *= 1.0 - cover;
#endif
#endif

    color *= tint;
#if STARS
    color += star;
#endif
    float haze = 1.0 - clamp(direction.y * 1.6 - 0.03, 0.0, 1.0);
    haze *= air;
    result = vec4(mix(color, horizon, haze * haze * haze), 1.0);
}
