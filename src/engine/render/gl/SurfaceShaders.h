/*
 * Holds the GLSL as text that is joined into a vertex and a fragment shader, each led by defines,
 * then the shared and the varying parts. The vertex stage places a vertex with its matrix, lights
 * it and hands the results on; the fragment stage adds texture, highlight, dissolving and fog.
 * With shadows on, sunlight travels apart from the other light, so that each pixel can scale it by
 * the shadow map.
 */
#pragma once

#include <string_view>

// The GLSL of `SurfaceProgram`, which defines its switches. Light is worked out at the vertices, which the levels of
// detail keep a few pixels apart on anything round; that leaves little for a software rasteriser to do at each pixel.

namespace engine {

// The block's members must keep the order of `ViewUniforms`, as the bytes are read by position;
// using only mat4 and vec4 keeps std140 from adding padding. The macros name slots of the array
// that `SetMaterial` uploads in one call, so moving a value here means moving it there.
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

uniform vec4 material[4];
#define MATERIAL_COLOR material[0]
#define TILING material[1].xy
#define OFFSET material[1].zw
#define EMISSION material[2].rgb
#define CUTOFF material[2].a
#define RIM material[3].x
#define GLOSS material[3].y
#define FOGGINESS material[3].z
#define COVERAGE material[3].w

vec3 Eye() { return view.eye.xyz; }
float Ramp(float value, vec2 ramp) { return clamp((value - ramp.x) * ramp.y, 0.0, 1.0); }
)";

/// `BETWEEN` is "out" in the vertex shader and "in" in the fragment shader.
constexpr std::string_view kVaryingSource = R"(
BETWEEN vec3 position;
BETWEEN vec3 normal;
BETWEEN vec2 uv;
BETWEEN vec4 color;     // Lit, but for the sun where shadows fall.
BETWEEN float tint;
BETWEEN float haze;     // Not yet clamped.
BETWEEN vec3 sheen;     // Light that the texture does not colour.
BETWEEN vec3 glint;     // xy: how far the normal is from mirroring the sun. z: the highlight's strength.
BETWEEN vec3 sunlight;  // What the sun adds where nothing shades it.
BETWEEN vec3 inShadowMap;
)";

constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec3 restPosition;
layout(location = 1) in vec3 restNormal;
layout(location = 2) in vec2 restUv;
layout(location = 3) in vec4 paint;
layout(location = 4) in vec4 traits;
layout(location = 5) in vec4 instanceColor;
layout(location = 6) in float firstRow;
uniform highp sampler2D matrices;

void Light(vec3 n, float selfGlow) {
  vec3 albedo = color.rgb;
  vec3 toEye = normalize(Eye() - position);
  float sunny = smoothstep(-0.15, 0.9, dot(n, view.sunDirection.xyz));
  vec3 ambient = mix(view.below.rgb, view.above.rgb, n.y * 0.5 + 0.5);
  float edge = 1.0 - max(dot(n, toEye), 0.0);

  // Shade deepens a colour rather than greying it, as in a painted toy. It is deepest where a form turns away,
  // which keeps the figures of a crowd apart.
  vec3 shade = albedo * ambient * mix(vec3(1.0), albedo * vec3(0.62, 0.62, 0.8), 0.1 + min(RIM, 0.5) * 1.3 * edge * edge);
  sunlight = (albedo * (ambient + view.sun.rgb) - shade) * (sunny * (1.0 - selfGlow));
  color.rgb = mix(shade, albedo, selfGlow);

  float depth = Ramp(position.y, view.ramps.xy);
  sheen += view.glow.rgb * (depth * depth * (0.55 - 0.4 * n.y));
  sheen += view.rim.rgb * (RIM * edge * edge * edge * (0.15 + 0.6 * max(n.y, 0.0)));

  vec3 mirror = normalize(toEye + view.sunDirection.xyz);
  vec3 across = normalize(vec3(mirror.z + 1e-6, 0.0, -mirror.x));
  glint = vec3(2.8 * vec2(dot(n, across), dot(n, cross(mirror, across))), GLOSS * 0.6 * sunny);

#if SHADOWED
  vec4 lifted = vec4(position + n * (1.5 * view.sunDirection.w), 1.0);
  inShadowMap = (view.worldToSun * lifted).xyz * 0.5 + vec3(0.5, 0.5, 0.4995);
#else
  color.rgb += sunlight;
#endif
}

void main() {
  float row = firstRow + 3.0 * traits.x;
  float line = floor((row + 0.5) / float(MATRIX_ROWS_PER_LINE));
  ivec2 texel = ivec2(row - line * float(MATRIX_ROWS_PER_LINE), line);
  vec4 x = texelFetch(matrices, texel, 0);
  vec4 y = texelFetch(matrices, texel + ivec2(1, 0), 0);
  vec4 z = texelFetch(matrices, texel + ivec2(2, 0), 0);
  vec4 rest = vec4(restPosition, 1.0);
  position = vec3(dot(x, rest), dot(y, rest), dot(z, rest));

#if DEPTH_ONLY
  gl_Position = view.worldToSun * vec4(position, 1.0);
#else
  gl_Position = view.worldToClip * vec4(position, 1.0);
  vec3 unscaled = restNormal / (x.xyz * x.xyz + y.xyz * y.xyz + z.xyz * z.xyz + 1e-12);
  normal = normalize(vec3(dot(x.xyz, unscaled), dot(y.xyz, unscaled), dot(z.xyz, unscaled)));
  uv = (restUv * TILING + OFFSET) * vec2(1.0, -1.0);
  tint = traits.y / 255.0;
  color = paint * instanceColor * vec4(mix(vec3(1.0), MATERIAL_COLOR.rgb, tint), MATERIAL_COLOR.a);
  haze = (gl_Position.w - view.ramps.z) * view.ramps.w * FOGGINESS;
  sheen = EMISSION;
#if LIT
  Light(normal, traits.z / 255.0);
#endif
#if !TEXTURED
  color.rgb += sheen;
#endif
#endif
}
)";

// With OWN_SHADE, `Shade` is only declared, and the material's source appended after this text
// defines it. `Sunshine` fades shadows out at the map's border: 0.45 from the centre adds nothing,
// 0.5 counts as fully lit. In the dissolve, the ripples sum to between -3 and 3, and dividing by
// 6.1 keeps `left` just above 0 at cutoff 0, so nothing is discarded, while cutoff 1 discards
// everything. The second step hides the glowing fringe at cutoff 0. Blended colour is written
// already multiplied by alpha.
constexpr std::string_view kFragmentSource = R"(
uniform sampler2D image;
uniform highp sampler2DShadow shadowMap;
uniform vec4 palette[PALETTE_SIZE];
out vec4 pixel;

vec3 FogColor() { return view.fog.rgb; }
float Seconds() { return view.eye.w; }

float Sunshine() {
#if FOUR_TAPS
  const vec3 a = vec3(0.9, 0.35, 0.0) / float(SHADOW_MAP_SIZE);
  const vec3 b = vec3(-a.y, a.x, 0.0);
  float open = 0.25 * (texture(shadowMap, inShadowMap + a) + texture(shadowMap, inShadowMap - a) +
                       texture(shadowMap, inShadowMap + b) + texture(shadowMap, inShadowMap - b));
#else
  float open = texture(shadowMap, inShadowMap);
#endif
  vec2 offCentre = abs(inShadowMap.xy - 0.5);
  return max(open, clamp(max(offCentre.x, offCentre.y) * 20.0 - 9.0, 0.0, 1.0));
}

#if OWN_SHADE
vec4 Shade();
#else
vec4 Shade() {
  vec4 surface = color;
#if SHADOWED
  surface.rgb += sunlight * Sunshine();
#endif
#if TEXTURED
  surface = surface * mix(vec4(1.0), texture(image, uv), tint) + vec4(sheen, 0.0);
#endif
#if LIT && !TEXTURED
  float highlight = max(1.0 - dot(glint.xy, glint.xy), 0.0);
  surface.rgb += highlight * highlight * glint.z;
#endif
  return surface;
}
#endif

void main() {
  vec4 surface = Shade();
#if DISSOLVES
  vec3 ripple = sin(position * 13.0 + 2.0 * sin(position.yzx * 7.0));
  float left = 0.5 + (ripple.x + ripple.y + ripple.z) / 6.1 - CUTOFF;
  if (left < 0.0) discard;
  surface.rgb += view.rim.rgb * (step(left, 0.06) * step(0.001, CUTOFF));
#endif
  float fog = clamp(haze, 0.0, 1.0);
  surface.rgb = mix(surface.rgb, FogColor() * COVERAGE, fog * (2.0 - fog));
#if BLENDED
  float alpha = clamp(surface.a, 0.0, 1.0);
  pixel = vec4(surface.rgb * alpha, alpha * COVERAGE);
#else
  pixel = vec4(surface.rgb, 1.0);
#endif
}
)";

}  // namespace engine
