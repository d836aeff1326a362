#!/usr/bin/python3
"""Writes the sample drawings of this folder with ezdxf (Debian's
python3-ezdxf): ASCII DXF files of AutoCAD 2000 (AC1015), as CAD programs
write them. Run it after a change; the .dxf files are kept in the tree."""
import math
import os

import ezdxf
from ezdxf.entities import Spline

# The entities' handles start here, so that the pick scripts and tests that
# name them ("chain 100") keep their names whatever ezdxf writes before them.
FIRST_HANDLE = "100"

# Fixed dates and ids in the header: the same file on every run.
ezdxf.options.write_fixed_meta_data_for_testing = True


class Dxf:
    """One drawing; entities go to model space in the order they are added."""

    def __init__(self):
        self.doc = ezdxf.new("R2000", units=ezdxf.units.MM)
        self.msp = self.doc.modelspace()
        self.seeded = False

    def layer(self, name, color):
        assert not self.seeded, "layers before entities: they take handles too"
        self.doc.layers.add(name, color=color)

    def _attribs(self, layer, color, normal=(0, 0, 1), **more):
        if not self.seeded:
            used = max(int(h, 16) for h in self.doc.entitydb.keys())
            assert used < int(FIRST_HANDLE, 16), "ezdxf's own objects reach the entity handles"
            self.doc.entitydb.handles.reset(FIRST_HANDLE)
            self.seeded = True
        attribs = {"layer": layer, **more}
        if color is not None:
            attribs["color"] = color
        if tuple(normal) != (0, 0, 1):
            attribs["extrusion"] = normal
        return attribs

    def point(self, p, layer="0", color=None):
        self.msp.add_point(p, dxfattribs=self._attribs(layer, color))

    def line(self, a, b, layer="0", color=None):
        self.msp.add_line(a, b, dxfattribs=self._attribs(layer, color))

    def arc(self, c, r, a1, a2, layer="0", color=None, normal=(0, 0, 1)):
        """Centre in the plane's own coordinates, angles in degrees."""
        self.msp.add_arc(c, r, a1, a2, dxfattribs=self._attribs(layer, color, normal))

    def circle(self, c, r, layer="0", color=None, normal=(0, 0, 1)):
        self.msp.add_circle(c, r, dxfattribs=self._attribs(layer, color, normal))

    def lwpolyline(self, vertices, closed=False, elevation=0.0, layer="0", color=None, normal=(0, 0, 1)):
        """vertices: (x, y) or (x, y, bulge)."""
        points = [(v[0], v[1], v[2] if len(v) > 2 else 0.0) for v in vertices]
        more = {"elevation": elevation} if elevation else {}
        self.msp.add_lwpolyline(points, format="xyb", close=closed,
                                dxfattribs=self._attribs(layer, color, normal, **more))

    def spline(self, degree, control, layer="0", color=None):
        """Clamped, with uniform inner knots; planar."""
        s = self.msp.add_open_spline(control, degree, dxfattribs=self._attribs(layer, color))
        s.dxf.flags = Spline.PLANAR

    def text(self, p, height, words, layer="0"):
        self.msp.add_text(words, height=height, dxfattribs=self._attribs(layer, None, insert=p))

    def write(self, path):
        self.doc.saveas(path)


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


def write_drawings(folder, drawings):
    for name, draw in drawings.items():
        d = Dxf()
        draw(d)
        d.write(os.path.join(folder, name))


if __name__ == "__main__":
    write_drawings(os.path.dirname(os.path.abspath(__file__)), DRAWINGS)
