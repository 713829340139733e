// A liquid that fills its mesh up to _Level above the mesh's origin. _WobbleX and _WobbleZ tilt its surface.
#pragma name Merrow/Merrow-Liquid
#pragma cull off
#pragma default _SurfaceColor 1 1 1 1
#define PORTRAIT_LIGHT
#pragma include Lighting

varying float v_height;

#ifdef VERTEX
uniform float _Level;
uniform float _WobbleX;
uniform float _WobbleZ;

void main() {
    vec3 place = LightVertex() - ObjectToWorld()[3];
    v_height = place.y + place.x * _WobbleX + place.z * _WobbleZ - _Level;
}
#else
uniform vec4 _SurfaceColor;

void main() {
    if (v_height > 0.0) discard;
    // The inside of the far wall stands in for the surface.
    o_color = Shade(vec4(gl_FrontFacing ? v_color.rgb : mix(v_color.rgb, _SurfaceColor.rgb, 0.5), 1.0));
}
#endif
