{ baker: 'picture', output: 'Shapes/White', drawing: { width: 4, height: 4, svg: '<rect width="4" height="4" fill="#fff"/>' } }
