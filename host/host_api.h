/* The CAD host's add-in interface, as the add-ins and the launcher use it.
 *
 * The host (camhost, or a test) loads a drawing, then an add-in, and calls
 * the add-in's m_version and m_main. Inside m_main the add-in calls the
 * functions below on the same thread. Everything is in world coordinates
 * unless a view is named; views are numbered (docs/host.md lists their
 * matrices). One host per process: this is a shared library.
 */
#pragma once
#include <stddef.h>
#include <stdint.h>

#define ORV_HOST_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* Entity kinds, as the `id` of an entity record. */
enum { P_ID = 1, L_ID = 2, A_ID = 4, S_ID = 128 };

/* An entity of the drawing, as a chain element points at it. */
typedef struct db_list_ent_type db_list_ent_type;

typedef struct {
  double pt[3]; /* position */
} ent_point;

typedef struct {
  double e1[3], e2[3]; /* first and second end */
} ent_line;

typedef struct {
  double c[3];         /* centre in the arc's own view (x, y, and the plane's z) */
  double r;            /* radius */
  double sa;           /* start angle in the arc's view, radians */
  double sw;           /* sweep, radians: positive counter-clockwise in its view */
  short view;          /* the arc's view number */
  double e1[3], e2[3]; /* first end (at sa) and second end (at sa + sw), world */
} ent_arc;

typedef struct {
  double e1[3], e2[3]; /* start and end of the curve */
  double length;       /* length along the curve */
} ent_spline;

/* The entity record that get_ent_from_eptr fills. */
typedef struct __ent {
  int32_t id;             /* offset 0: kind (P_ID, L_ID, A_ID, S_ID; 0 none) */
  int16_t level;          /* offset 4: the entity's layer, numbered from 1 in the order the drawing names them */
  uint8_t color;          /* offset 6: the attribute byte, the entity's colour number (DXF group 62,
                             BYLAYER taken from the layer); the turning picker tests it for 12 */
  uint8_t reserved;       /* offset 7 */
  db_list_ent_type* eptr; /* the entity itself */
  char handle[32];        /* its DXF handle, NUL-terminated */
  union {
    ent_point pt;
    ent_line ln;
    ent_arc ar;
    ent_spline sp;
  } u;
} __ent;

/* An element of a chain: the entity and its direction in the chain. */
typedef struct chain_ent {
  db_list_ent_type* e_ptr;
  short reversed; /* non-zero: runs from the entity's second end to its first */
  struct chain_ent* next;
  struct chain_ent* prev;
} chain_ent;

/* A chain: its first element, whether the host closed it, the next chain. */
typedef struct _CHAIN {
  chain_ent* start;
  char closed;
  struct _CHAIN* next;
} _CHAIN;

/* A walk along an entity, set up by init_creep or init_creep_info. */
typedef struct creep_rec {
  db_list_ent_type* eptr;
  char from_second_end;
  double length;
} creep_rec;

/* A line in the plane by its two ends. */
typedef struct {
  double e1[2], e2[2];
} l_2d;

/* The construction view (a view number), set by the host. */
ORV_HOST_API extern short constr_view_n;

/* Marks the start of a picker: the source file, the picker's name, the
 * source line, its chain list and a flag. The host notes it in its
 * transcript; the list is left as it is. Returns 0. */
ORV_HOST_API int RecordBoundaries_Add_Chain(char* file, char* function, long line, _CHAIN** chains, char flag);

/* Lets the user choose contours, with the prompt shown. 0: chosen, and
 * *chains holds the chains in order (null for none); non-zero: cancelled,
 * and *chains is null. */
ORV_HOST_API int chain_it(const char* prompt, _CHAIN** chains);
/* The same for points: one chain whose elements are the entities picked,
 * in picking order. */
ORV_HOST_API int chain_it_point(const char* prompt, _CHAIN** chains);
/* Frees the list and sets *chains to null; null lists are fine. */
ORV_HOST_API void free_chains(_CHAIN** chains);

/* Fills the record of the entity. 1, or 0 (and a record of kind 0) for a
 * pointer that is not one of the drawing's entities. */
ORV_HOST_API int get_ent_from_eptr(db_list_ent_type* eptr, __ent* e);

/* Between world coordinates and a view's; input and output may be the same
 * array. An unknown view number converts nothing (the point is copied). */
ORV_HOST_API void world_to_view(double in[3], short view, double out[3]);
ORV_HOST_API void view_to_world(double in[3], short view, double out[3]);
/* The view's matrix: its rows are the view's x, y and z axes in world
 * coordinates. 1, or 0 (and the identity) for an unknown view. */
ORV_HOST_API int get_view_matrix(short view, double m[3][3]);

/* A walk along the entity from its first end; init_creep_info with a
 * non-zero flag walks from its second end. */
ORV_HOST_API void init_creep(__ent* e, creep_rec* c);
ORV_HOST_API void init_creep_info(__ent* e, char from_second_end, creep_rec* c);
/* The world point at that distance from the walk's start; at or beyond the
 * end, the end (and the result 1), below 0 the start; else 0. */
ORV_HOST_API int creep_along_ent(__ent* e, creep_rec* c, double distance, double out[3]);

/* Where the infinite lines through a and b meet (world x and y): 1 and the
 * point in out, with the parameters along each (0 at e1, 1 at e2); 0 for
 * parallel lines, and out, t1, t2 are left as they were. *parallel is set
 * to 1 or 0. Null pointers are skipped. */
ORV_HOST_API int l_ints(l_2d* a, l_2d* b, double out[2], double* t1, double* t2, char* parallel);

/* Lets the user pick a point, with the prompt shown: 1 and the world point
 * in pt, or 0 (cancelled; pt unchanged). *how and *picked get the result
 * too; null pointers are skipped. */
ORV_HOST_API int point_proc(const char* prompt, char* how, double pt[3], char* picked);

/* The direction of (v[0], v[1]) in radians, from 0 to below 2 pi; 0 for a
 * zero vector. */
ORV_HOST_API double v_angle(double* v);

/* What the host calls of an add-in. */
typedef int (*m_version_fn)(int);
typedef int (*m_main_fn)(int);

#ifdef __cplusplus
}
#endif
