// What the page, the pictures and the player agree on: the habitats, where their pictures stand, and where the animal
// waits to be taken home.
export const HABITATS = ['forest', 'savanna', 'farm', 'lake', 'sea', 'ice'];
export const WINDOW = { width: 320, height: 230 };
export const PLACES = [[640, 330], [1010, 330], [640, 640], [1010, 640]];
export const STANDING = [250, 800]; // the animal's feet
