#include "platform/backends/gles/shader_sources.h"

namespace platform {

// Lit and fogged per vertex, as the meshes are built for (flat shapes and big faces are
// tessellated finely enough to show a spotlight's pool): a software rasteriser or a phone's
// GPU spends its time on pixels, and a surface in one colour takes the interpolated colour;
// a patterned one picks its colour per pixel and is then lit and fogged by the interpolated
// light and fog. Both kinds are one program, so the driver compiles one world program, and
// a software rasteriser (which compiles each program again at its first draw) one set of
// variants before the first frame; they share their varyings (vShade), so a surface in one
// colour interpolates six values a pixel, not ten. Point and spot lights fade smoothly to
// nothing at their range; a spot also fades in over the outer part of its cone (between the
// cosines uLightCone.x and .y).
const char* const kWorldVertexShader = R"(#version 300 es
precision highp float;
precision highp int;
const int kMaxLights = 8;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform int uShading;                      // 0 own colour, 1 lit and fogged, 2 own colour fogged
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uFogColor;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec4 uLightPosition[kMaxLights];   // w: 0 directional, 1 point, 2 spot
uniform vec4 uLightDirection[kMaxLights];  // unit direction it shines; w: range
uniform vec3 uLightColor[kMaxLights];      // intensity included
uniform vec2 uLightCone[kMaxLights];       // cosines where the cone ends and where it is full
uniform vec3 uCameraPosition;
uniform int uFogMode;                      // -1 none, 0 linear, 1 exponential, 2 squared
uniform vec3 uFog;                         // density, start, end
uniform int uPattern;                      // 0 none: the surface is in one colour
// In one colour: that colour, lit, fogged and clamped. With a pattern: the light falling on
// the surface (rgb) and how much of it the fog leaves (a), for the pixel to apply.
out vec4 vShade;
out vec2 vUv;

float FogKeep(float distance) {
  float keep = 1.0;
  if (uFogMode == 0) {
    float span = uFog.z - uFog.y;
    keep = span <= 0.0 ? (distance < uFog.z ? 1.0 : 0.0) : (uFog.z - distance) / span;
  } else if (uFogMode == 1) {
    keep = exp(-uFog.x * distance);
  } else if (uFogMode == 2) {
    float d = uFog.x * distance;
    keep = exp(-d * d);
  }
  return clamp(keep, 0.0, 1.0);
}

float Fade(float edge0, float edge1, float x) {
  if (edge1 <= edge0) return x >= edge1 ? 1.0 : 0.0;
  return smoothstep(edge0, edge1, x);
}

// Bounded by the uniform rather than by kMaxLights, so the compiler keeps one loop instead of
// unrolling eight copies of its body: the shader compiles in half the time (a software
// rasteriser compiles it at the first draw) and lights the same.
vec3 Incident(vec3 p, vec3 n) {
  vec3 sum = uAmbient;
  for (int i = 0; i < uLightCount; ++i) {
    vec3 toLight = -uLightDirection[i].xyz;
    float strength = 1.0;
    int type = int(uLightPosition[i].w + 0.5);
    if (type != 0) {
      float range = uLightDirection[i].w;
      if (range <= 0.0) continue;
      vec3 offset = uLightPosition[i].xyz - p;
      float d2 = dot(offset, offset);
      float f = clamp(1.0 - d2 / (range * range), 0.0, 1.0);
      strength = f * f;
      toLight = offset / sqrt(max(d2, 1e-12));
      if (type == 2) strength *= Fade(uLightCone[i].x, uLightCone[i].y, dot(-toLight, uLightDirection[i].xyz));
    }
    float lambert = dot(n, toLight);
    if (lambert > 0.0 && strength > 0.0) sum += uLightColor[i] * (lambert * strength);
  }
  return sum;
}

void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec3 light = uShading == 1 ? Incident(world.xyz, normalize(uNormalMatrix * aNormal)) : vec3(1.0);
  float fogKeep = uShading == 0 ? 1.0 : FogKeep(length(world.xyz - uCameraPosition));
  if (uPattern == 0) {
    vec3 own = uShading == 2 ? uColor.rgb : uColor.rgb * light + uEmission;
    vShade = vec4(clamp(mix(uFogColor, own, fogKeep), 0.0, 1.0), uColor.a);
  } else {
    vShade = vec4(light, fogKeep);
  }
  vUv = aUv;
  gl_Position = uViewProjection * world;
}
)";

const char* const kWorldFragmentShader = R"(#version 300 es
precision highp float;
precision highp int;
in vec4 vShade;
in vec2 vUv;
uniform vec4 uColor;
uniform vec4 uTextureColor;
uniform vec3 uEmission;
uniform int uPattern;            // 0 none, 1 stripes, 2 checker, 3 dots
uniform vec4 uTextureTransform;  // scale in xy, offset in zw
uniform vec3 uFogColor;
out vec4 fragColor;

bool Marked(vec2 p) {
  vec2 f = fract(p);
  if (uPattern == 1) return f.x >= 0.5;
  if (uPattern == 2) return (f.x >= 0.5) != (f.y >= 0.5);
  if (uPattern == 3) { vec2 d = f - 0.5; return dot(d, d) < 0.09; }
  return false;
}

void main() {
  if (uPattern == 0) {
    fragColor = vShade;
    return;
  }
  vec4 albedo = Marked(vUv * uTextureTransform.xy + uTextureTransform.zw) ? uTextureColor : uColor;
  vec3 color = albedo.rgb * vShade.rgb + uEmission;
  color = mix(uFogColor, color, vShade.a);
  fragColor = vec4(clamp(color, 0.0, 1.0), albedo.a);
}
)";

const char* const kUiVertexShader = R"(#version 300 es
uniform vec4 uRect;    // left, top, width, height in pixels
uniform vec2 uScreen;  // the target's size in pixels
out vec2 vUv;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
  vec2 pixel = uRect.xy + corner * uRect.zw;
  vUv = corner;
  gl_Position = vec4(pixel.x / uScreen.x * 2.0 - 1.0, 1.0 - pixel.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

const char* const kUiFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
uniform vec4 uColor;
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * uColor; }
)";

}  // namespace platform
