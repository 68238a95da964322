// What the page and its pictures agree on: five colours far apart in hue, each with its written word in six languages
// and three things of that colour alone; the last of each is the one that other rounds borrow.
export const COLOURS = {
  red: { words: { en: 'RED', es: 'ROJO', pt: 'VERMELHO', it: 'ROSSO', de: 'ROT', ru: 'КРАСНЫЙ' }, fill: '#e8504a', things: ['strawberry', 'cherries', 'tomato'] },
  yellow: { words: { en: 'YELLOW', es: 'AMARILLO', pt: 'AMARELO', it: 'GIALLO', de: 'GELB', ru: 'ЖЁЛТЫЙ' }, fill: '#ffd43b', things: ['lemon', 'sunflower', 'star'] },
  green: { words: { en: 'GREEN', es: 'VERDE', pt: 'VERDE', it: 'VERDE', de: 'GRÜN', ru: 'ЗЕЛЁНЫЙ' }, fill: '#3cb44b', things: ['green-apple', 'cactus', 'four-leaf-clover'] },
  blue: { words: { en: 'BLUE', es: 'AZUL', pt: 'AZUL', it: 'BLU', de: 'BLAU', ru: 'СИНИЙ' }, fill: '#38b0ec', things: ['whale', 'droplet', 'jeans'] },
  purple: { words: { en: 'PURPLE', es: 'MORADO', pt: 'ROXO', it: 'VIOLA', de: 'LILA', ru: 'ФИОЛЕТОВЫЙ' }, fill: '#a678e8', things: ['grapes', 'eggplant', 'purple-heart'] },
};
export const SLOTS = [226, 446, 666, 886, 1106].map((x) => ({ x, y: 640 }));
export const PICTURE = 180;
export const CHARACTER = { x: 1236, y: 842 };
