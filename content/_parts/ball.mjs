// The white ball that a game tints to any colour: shaded below, rimmed a little darker, on a soft shadow.

/** A picture of `size` by `size` with the ball in its middle. */
export const whiteBall = (size) => {
  const r = size / 2;
  return `
    <svg width="${size}" height="${size}" viewBox="${-r} ${-r} ${size} ${size}">
      <radialGradient id="body" cx=".4" cy=".35" r=".7"><stop offset="0" stop-color="#fff"/><stop offset=".75" stop-color="#f2f2f2"/><stop offset="1" stop-color="#bdbdbd"/></radialGradient>
      <circle cy="3" r="${r - 3}" fill="#000" opacity=".25"/>
      <circle r="${r - 5}" fill="url(#body)" stroke="#a8a8a8" stroke-width="3"/>
    </svg>`;
};
