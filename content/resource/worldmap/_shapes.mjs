// The geometry of the world picture: the projection, soft coasts, and rounded outlines.
export const width = 3574;
export const height = 2250;
/** A little larger than the picture, so that no coast is drawn where the data is cut at its edge. */
const overscan = 1.004;

export const project = ([longitude, latitude]) => [
  width * (0.5 + (overscan * longitude) / 360),
  height * (0.5 - (overscan * latitude) / 180),
];
export const places = (text) => text.split(' ').map((place) => project(place.split(',').map(Number)));
export const distance = ([ax, ay], [bx, by]) => Math.hypot(bx - ax, by - ay);
export const between = (a, b, share) => a.map((value, axis) => value + (b[axis] - value) * share);
const written = (point) => point.map((value) => value.toFixed(1)).join(' ');
const edges = (ring) => ring.map((point, i) => [point, ring[(i + 1) % ring.length]]);

/** The path through the points, each corner rounded by up to `radius`. */
export function rounded(points, radius, closed = true) {
  const towards = (from, to) => written(between(from, to, Math.min(0.5, radius / distance(from, to))));
  const corners = points.map((point, i) => {
    if (!closed && (i === 0 || i === points.length - 1)) return written(point);
    return `${towards(point, points.at(i - 1))}Q${written(point)} ${towards(point, points[(i + 1) % points.length])}`;
  });
  return `M${corners.join('L')}${closed ? 'Z' : ''}`;
}

export const encloses = (ring, [x, y]) =>
  edges(ring).filter(([[ax, ay], [bx, by]]) => ay > y !== by > y && x < ax + ((y - ay) * (bx - ax)) / (by - ay)).length % 2 === 1;

/** Points along a line, about `step` apart. */
export const along = (line, step, closed = false) =>
  edges(line).flatMap(([from, to], i) => {
    if (!closed && i === line.length - 1) return [from];
    const count = Math.max(1, Math.round(distance(from, to) / step));
    return Array.from({ length: count }, (_, k) => between(from, to, k / count));
  });

/** The coasts as rings of points, without the fjords and islets that a picture book would leave out. */
export async function coasts(load) {
  const [{ geoPath, geoEquirectangular }, { feature }] = await Promise.all([load('d3-geo'), load('topojson-client')]);
  const atlas = load('world-atlas/land-50m.json');
  const inDegrees = geoEquirectangular().scale(180 / Math.PI).translate([0, 0]).reflectY(true);
  const rings = [];
  const pen = {
    moveTo: (...place) => rings.push([project(place)]),
    lineTo: (...place) => distance(project(place), rings.at(-1).at(-1)) > 9 && rings.at(-1).push(project(place)),
    closePath() {},
  };
  geoPath(inDegrees, pen)(feature(atlas, atlas.objects.land));
  const area = (ring) => Math.abs(edges(ring).reduce((sum, [[ax, ay], [bx, by]]) => sum + ax * by - bx * ay, 0)) / 2;
  return rings.filter((ring) => area(ring) > 90);
}
