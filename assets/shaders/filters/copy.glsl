// The picture as it is, for showing it in the window.
vec4 Filter(vec2 uv) { return texture(uImage, uv); }
