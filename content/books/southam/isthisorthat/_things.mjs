// What this or that shows, by the group that each belongs to: animals of the water and of the land, none that lives
// in both. The scene lists them, and the buttons are painted for the same groups.
export const GROUPS = {
  water: ['pez', 'delfin', 'narval', 'beluga', 'pulpo'],
  land: ['alce', 'caballo', 'cerdo', 'gato', 'jaguar', 'mono', 'oso', 'panda', 'perro', 'zorro', 'oveja', 'vaca'],
};
export const BUTTON = 220;
export const BUTTONS = { water: [420, 700], land: [912, 700] };
