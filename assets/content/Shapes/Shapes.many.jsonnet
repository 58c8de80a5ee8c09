{ [shape + '.asset']: { '$type': 'Mesh', shape: shape } for shape in ['Cube', 'Quad', 'Sphere', 'Disc'] }
