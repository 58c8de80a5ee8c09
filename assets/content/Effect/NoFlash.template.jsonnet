// What a weapon without powder shows at its muzzle.
{ name: 'NoFlash' }
