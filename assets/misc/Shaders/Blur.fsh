// Soft blur: a square of (2 * sampleNum + 1)^2 taps spread over blurRadius pixels around each
// pixel, weighted like a tent so that near taps count most; tinted by the vertex colour.
#ifdef GL_ES
precision mediump float;
#endif

varying vec2 v_texCoord;
varying vec4 v_color;

uniform sampler2D u_texture;
uniform vec2 resolution;   // size of the blurred picture in pixels
uniform float sampleNum;   // taps on each side of the centre, per axis
uniform float blurRadius;  // reach of the outermost tap, in pixels

// GLSL ES 1.0 wants constant loop bounds, so the loops run to this and stop early on sampleNum.
const int MAX_TAPS_PER_SIDE = 12;

vec4 blurred(vec2 centre) {
    float taps = clamp(floor(sampleNum), 0.0, float(MAX_TAPS_PER_SIDE));
    if (taps < 1.0 || blurRadius <= 0.0) {
        return texture2D(u_texture, centre);
    }
    vec2 pixel = 1.0 / resolution;
    float spacing = blurRadius / taps;
    vec4 sum = vec4(0.0);
    float weightSum = 0.0;
    for (int i = 0; i <= 2 * MAX_TAPS_PER_SIDE; ++i) {
        float x = float(i) - taps;
        if (x > taps) {
            break;
        }
        for (int j = 0; j <= 2 * MAX_TAPS_PER_SIDE; ++j) {
            float y = float(j) - taps;
            if (y > taps) {
                break;
            }
            float weight = (taps + 1.0 - abs(x)) * (taps + 1.0 - abs(y));
            sum += texture2D(u_texture, centre + vec2(x, y) * spacing * pixel) * weight;
            weightSum += weight;
        }
    }
    return sum / weightSum;
}

void main() {
    gl_FragColor = blurred(v_texCoord) * v_color;
}
