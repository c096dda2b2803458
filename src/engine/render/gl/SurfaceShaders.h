#pragma once

#include <string_view>

// The GLSL of `SurfaceProgram`, which defines the names in capitals.

namespace engine {

constexpr std::string_view kSharedSource = R"(
layout(std140) uniform View {
  mat4 worldToClip;
  mat4 worldToSun;
  vec4 eye;
  vec4 sunDirection;
  vec4 sun;
  vec4 above;
  vec4 below;
  vec4 rim;
  vec4 glow;
  vec4 fog;
  vec4 ramps;
} view;

uniform vec4 material[5];
#define MATERIAL_COLOR material[0]
#define TILING material[1].xy
#define OFFSET material[1].zw
#define EMISSION material[2].rgb
#define CUTOFF material[2].a
#define RIM material[3].x
#define GLOSS material[3].y
#define FOGGINESS material[4].x
#define COVERAGE material[4].y
#define LEAST_ALPHA material[4].z
)";

constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec3 restPosition;
layout(location = 1) in vec3 restNormal;
layout(location = 2) in vec2 restUv;
layout(location = 3) in vec4 paint;
layout(location = 4) in vec4 packedTraits;
layout(location = 5) in vec4 instanceColor;
layout(location = 6) in float firstRow;
uniform highp sampler2D matrices;

#if !DEPTH_ONLY
out vec3 position;
out vec3 normal;
out vec2 uv;
out vec4 color;
flat out vec2 traits;
#endif

void main() {
  float row = firstRow + 3.0 * packedTraits.x;
  float line = floor((row + 0.5) / MATRIX_ROWS_PER_LINE);
  ivec2 texel = ivec2(row - line * MATRIX_ROWS_PER_LINE, line);
  vec4 x = texelFetch(matrices, texel, 0);
  vec4 y = texelFetch(matrices, texel + ivec2(1, 0), 0);
  vec4 z = texelFetch(matrices, texel + ivec2(2, 0), 0);
  vec4 rest = vec4(restPosition, 1.0);
  vec4 world = vec4(dot(x, rest), dot(y, rest), dot(z, rest), 1.0);

#if DEPTH_ONLY
  gl_Position = view.worldToSun * world;
#else
  gl_Position = view.worldToClip * world;
  position = world.xyz;
  vec3 unscaled = restNormal / (x.xyz * x.xyz + y.xyz * y.xyz + z.xyz * z.xyz + 1e-12);
  normal = normalize(vec3(dot(x.xyz, unscaled), dot(y.xyz, unscaled), dot(z.xyz, unscaled)));
  uv = (restUv * TILING + OFFSET) * vec2(1.0, -1.0);
  traits = packedTraits.yz / 255.0;
  color = paint * instanceColor * vec4(mix(vec3(1.0), MATERIAL_COLOR.rgb, traits.x), MATERIAL_COLOR.a);
#endif
}
)";

constexpr std::string_view kFragmentSource = R"(
in vec3 position;
in vec3 normal;
in vec2 uv;
in vec4 color;
flat in vec2 traits;
#define TINT traits.x
#define SELF_GLOW traits.y
uniform sampler2D image;
uniform highp sampler2DShadow shadowMap;
uniform vec4 palette[PALETTE_SIZE];
out vec4 pixel;

vec3 Eye() { return view.eye.xyz; }
vec3 FogColor() { return view.fog.rgb; }
float Seconds() { return view.eye.w; }
float Ramp(float value, vec2 ramp) { return clamp((value - ramp.x) * ramp.y, 0.0, 1.0); }

#if SHADOWED
float Sunshine(vec3 n) {
  vec3 clip = (view.worldToSun * vec4(position + n * (1.5 * view.sunDirection.w), 1.0)).xyz;
  vec3 at = clip * 0.5 + vec3(0.5, 0.5, 0.4995);
  const vec3 tap = vec3(0.55, 0.55, 0.0) / SHADOW_MAP_SIZE;
  float open = 0.5 * (texture(shadowMap, at + tap) + texture(shadowMap, at - tap));
  return max(open, clamp(max(abs(clip.x), abs(clip.y)) * 10.0 - 9.0, 0.0, 1.0));
}
#else
float Sunshine(vec3 n) { return 1.0; }
#endif

vec3 Light(vec3 albedo) {
  vec3 n = normalize(normal);
  vec3 toEye = normalize(Eye() - position);
  float sunny = smoothstep(-0.15, 0.8, dot(n, view.sunDirection.xyz)) * Sunshine(n);
  vec3 light = mix(view.below.rgb, view.above.rgb, n.y * 0.5 + 0.5) + view.sun.rgb * sunny;

  // Shade deepens a colour rather than greying it, as in a painted toy.
  vec3 body = albedo * mix(albedo * 0.3 + 0.7, vec3(1.0), sunny) * light;

  float depth = Ramp(position.y, view.ramps.xy);
  body += view.glow.rgb * (albedo * 0.6 + 0.4) * (depth * depth * (0.7 - 0.3 * n.y));

  float edge = 1.0 - max(dot(n, toEye), 0.0);
  body += view.rim.rgb * (RIM * edge * edge * edge * (0.65 + 0.35 * n.y));

  float highlight = smoothstep(0.93, 0.995, dot(n, normalize(toEye + view.sunDirection.xyz)));
  body += view.rim.rgb * (GLOSS * 0.6 * highlight * highlight * sunny);
  return mix(body, albedo, SELF_GLOW);
}

#if OWN_SHADE
vec4 Shade();
#else
vec4 Shade() {
  vec4 surface = color;
#if TEXTURED
  surface *= mix(vec4(1.0), texture(image, uv), TINT);
#endif
#if LIT
  surface.rgb = Light(surface.rgb);
#endif
  return surface;
}
#endif

void main() {
  vec4 surface = Shade();
  surface.rgb += EMISSION;
#if DISSOLVES
  vec3 ripple = sin(position * 13.0 + 2.0 * sin(position.yzx * 7.0));
  float left = 0.5 + (ripple.x + ripple.y + ripple.z) / 6.1 - CUTOFF;
  if (left < 0.0) discard;
  surface.rgb += view.rim.rgb * (step(left, 0.06) * step(0.001, CUTOFF));
#endif
  float haze = Ramp(distance(Eye(), position), view.ramps.zw) * FOGGINESS;
  surface.rgb = mix(surface.rgb, FogColor() * COVERAGE, haze * (2.0 - haze));
  float alpha = clamp(surface.a, LEAST_ALPHA, 1.0);
  pixel = vec4(surface.rgb * alpha, alpha * COVERAGE);
}
)";

}  // namespace engine
