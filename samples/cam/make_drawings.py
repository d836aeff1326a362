#!/usr/bin/env python3
"""Writes the sample drawings of this folder: small ASCII DXF files (AC1015)
with an entity section, as CAD programs write them. Run it after a change;
the .dxf files are kept in the tree."""
import math
import os


class Dxf:
    """Group-code pairs of one drawing, entities with their own handles."""

    def __init__(self):
        self.pairs = []
        self.next_handle = 0x100
        self.layers = []

    def pair(self, code, value):
        if isinstance(value, float):
            value = ("%.6f" % value).rstrip("0").rstrip(".") if value != 0 else "0.0"
        self.pairs.append((code, str(value)))

    def layer(self, name, color):
        self.layers.append((name, color))

    def _entity(self, kind, layer, color):
        self.pair(0, kind)
        self.pair(5, "%X" % self.next_handle)
        self.next_handle += 1
        self.pair(8, layer)
        if color is not None:
            self.pair(62, color)

    def _extrusion(self, normal):
        if normal != (0, 0, 1):
            for code, v in zip((210, 220, 230), normal):
                self.pair(code, float(v))

    def point(self, p, layer="0", color=None):
        self._entity("POINT", layer, color)
        for code, v in zip((10, 20, 30), p):
            self.pair(code, float(v))

    def line(self, a, b, layer="0", color=None):
        self._entity("LINE", layer, color)
        for code, v in zip((10, 20, 30, 11, 21, 31), (*a, *b)):
            self.pair(code, float(v))

    def arc(self, c, r, a1, a2, layer="0", color=None, normal=(0, 0, 1)):
        """Centre in the plane's own coordinates, angles in degrees."""
        self._entity("ARC", layer, color)
        for code, v in zip((10, 20, 30), c):
            self.pair(code, float(v))
        self.pair(40, float(r))
        self._extrusion(normal)
        self.pair(50, float(a1))
        self.pair(51, float(a2))

    def circle(self, c, r, layer="0", color=None, normal=(0, 0, 1)):
        self._entity("CIRCLE", layer, color)
        for code, v in zip((10, 20, 30), c):
            self.pair(code, float(v))
        self.pair(40, float(r))
        self._extrusion(normal)

    def lwpolyline(self, vertices, closed=False, elevation=0.0, layer="0", color=None, normal=(0, 0, 1)):
        """vertices: (x, y) or (x, y, bulge)."""
        self._entity("LWPOLYLINE", layer, color)
        self.pair(90, len(vertices))
        self.pair(70, 1 if closed else 0)
        if elevation:
            self.pair(38, float(elevation))
        for v in vertices:
            self.pair(10, float(v[0]))
            self.pair(20, float(v[1]))
            if len(v) > 2 and v[2]:
                self.pair(42, float(v[2]))
        self._extrusion(normal)

    def spline(self, degree, control, knots=None, layer="0", color=None):
        """Clamped uniform knots unless given."""
        n = len(control)
        if knots is None:
            inner = n - degree - 1
            knots = [0.0] * (degree + 1) + [float(i + 1) for i in range(inner)] + [float(inner + 1)] * (degree + 1)
        self._entity("SPLINE", layer, color)
        self.pair(70, 8)
        self.pair(71, degree)
        self.pair(72, len(knots))
        self.pair(73, n)
        self.pair(74, 0)
        for k in knots:
            self.pair(40, float(k))
        for p in control:
            for code, v in zip((10, 20, 30), p):
                self.pair(code, float(v))

    def text(self, p, height, words, layer="0"):
        self._entity("TEXT", layer, None)
        for code, v in zip((10, 20, 30), p):
            self.pair(code, float(v))
        self.pair(40, float(height))
        self.pair(1, words)

    def write(self, path):
        out = [(0, "SECTION"), (2, "HEADER"), (9, "$ACADVER"), (1, "AC1015"), (9, "$INSUNITS"), (70, "4"),
               (0, "ENDSEC")]
        if self.layers:
            out += [(0, "SECTION"), (2, "TABLES"), (0, "TABLE"), (2, "LAYER"), (70, str(len(self.layers)))]
            for name, color in self.layers:
                out += [(0, "LAYER"), (2, name), (70, "0"), (62, str(color)), (6, "CONTINUOUS")]
            out += [(0, "ENDTAB"), (0, "ENDSEC")]
        out += [(0, "SECTION"), (2, "ENTITIES")] + self.pairs + [(0, "ENDSEC"), (0, "EOF")]
        with open(path, "w", newline="\r\n") as f:
            for code, value in out:
                f.write("%3d\n%s\n" % (code, value))


def bulge(sweep_degrees):
    return math.tan(math.radians(sweep_degrees) / 4)


def turned_profile(d):
    """A shaft in the turning plane (top view): world x along the axis, y the
    radius. From the face at x = 0 to x = -80, with a chamfer, a step with a
    rounded corner (the first leg has colour 12), a groove and a convex end."""
    d.layer("KONTUR", 7)
    d.line((0, 0, 0), (0, 18, 0), "KONTUR")
    d.line((0, 18, 0), (-2, 20, 0), "KONTUR")                  # chamfer
    d.line((-2, 20, 0), (-28, 20, 0), "KONTUR", color=12)      # first leg of a rounded corner
    d.arc((-28, 22, 0), 2, 180, 270, "KONTUR")                 # corner radius 2
    d.line((-30, 22, 0), (-30, 30, 0), "KONTUR")
    d.line((-30, 30, 0), (-45, 30, 0), "KONTUR")
    d.line((-45, 30, 0), (-45, 26, 0), "KONTUR")               # groove
    d.line((-45, 26, 0), (-50, 26, 0), "KONTUR")
    d.line((-50, 26, 0), (-50, 30, 0), "KONTUR")
    d.line((-50, 30, 0), (-62, 30, 0), "KONTUR")
    d.arc((-62, 20, 0), 10, 90, 180, "KONTUR")                 # convex end
    d.line((-72, 20, 0), (-72, 0, 0), "KONTUR")
    d.point((-12, 0, 0), "KONTUR")                             # points for a chamfer or a groove pick
    d.point((-20, 10, 0), "KONTUR")


def face_holes(d):
    """The face of the part (the right side view, normal +x) at x = 0: six
    holes on a circle of radius 30, a centre hole and a slot; the circles are
    drawn in the face's own plane."""
    for i in range(6):
        a = math.radians(60 * i)
        # In the right side view, x is world y and y is world z.
        d.circle((30 * math.cos(a), 30 * math.sin(a), 0), 4, normal=(1, 0, 0))
    d.point((0, 0, 0))
    d.point((0, 0, 30))
    d.point((0, 30, 0))
    # A slot: two lines and two half circles, in world coordinates (x = -5).
    d.line((-5, -10, -40), (-5, 10, -40))
    d.arc((10, -46, -5), 6, 270, 90, normal=(1, 0, 0))
    d.line((-5, 10, -52), (-5, -10, -52))
    d.arc((-10, -46, -5), 6, 90, 270, normal=(1, 0, 0))


def pocket(d):
    """A pocket in the top view: a closed polyline with rounded corners
    (bulges), an island circle, and an open contour beside it."""
    r = bulge(90)
    d.lwpolyline([(10, 0, 0), (50, 0, r), (60, 10, 0), (60, 30, r), (50, 40, 0), (10, 40, r), (0, 30, 0),
                  (0, 10, r)], closed=True, elevation=-5)
    d.circle((30, 20, -5), 6)
    d.lwpolyline([(80, 0), (100, 0, bulge(-180)), (100, 20), (80, 20)])


def cylinder_pattern(d):
    """A pattern on the developed cylinder surface of radius 50: drawn in the
    top view at z = 50, y being the length along the circumference."""
    d.line((-10, 0, 50), (-40, 0, 50))
    d.line((-40, 0, 50), (-40, 78.54, 50))
    d.arc((-30, 78.54, 50), 10, 0, 180)
    d.line((-20, 78.54, 50), (-20, 20, 50))
    d.point((-25, 39.27, 50))
    d.point((-25, 117.81, 50))


def y_plane_contour(d):
    """A contour in the Y plane: drawn in the top view at the height z = 40
    above the turning axis, with the Y axis along world y."""
    d.lwpolyline([(-10, -15, 0), (-40, -15, bulge(-90)), (-45, -10), (-45, 10, bulge(-90)), (-40, 15), (-10, 15)],
                 elevation=40)
    d.point((-25, 0, 40))


def spline_curve(d):
    """A free-form curve in the top view: a cubic spline of five control
    points, and a line that continues it."""
    d.spline(3, [(0, 0, 0), (10, 15, 0), (25, 15, 0), (35, -5, 0), (50, 0, 0)])
    d.line((50, 0, 0), (60, 0, 0))
    d.text((0, -10, 0), 3, "Spline")


DRAWINGS = {
    "welle.dxf": turned_profile,
    "stirnseite.dxf": face_holes,
    "tasche.dxf": pocket,
    "mantel.dxf": cylinder_pattern,
    "y_ebene.dxf": y_plane_contour,
    "spline.dxf": spline_curve,
}

if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for name, draw in DRAWINGS.items():
        d = Dxf()
        draw(d)
        d.write(os.path.join(here, name))
