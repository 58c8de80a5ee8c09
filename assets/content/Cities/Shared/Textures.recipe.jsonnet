{ baker: 'cityTextures', output: 'Cities/Shared' }
