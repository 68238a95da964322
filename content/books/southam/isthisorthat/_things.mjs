// What this or that shows, by the group that each belongs to: animals of the water and of the land, none that lives
// in both. The scene lists them, and the buttons are painted for the same groups.
export const GROUPS = {
  water: ['pez', 'delfin', 'narval', 'beluga', 'pulpo'],
  land: ['alce', 'caballo', 'cerdo', 'gato', 'jaguar', 'mono', 'oso', 'panda', 'perro', 'zorro', 'oveja', 'vaca'],
};
export const BUTTON = 220;
// Where each animal is shown, on a card of its own so that none hangs in the sky, and how large.
export const OBJECT = { x: 666, y: 380, width: 360, height: 270 };
export const BUTTONS = { water: [420, 700], land: [912, 700] };
