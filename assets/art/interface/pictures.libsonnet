// `folder/Name` picture recipes for a table of drawings.
function(folder, drawings, scale) [
  { baker: 'picture', output: folder + '/' + name, scale: scale, drawing: drawings[name] }
  for name in std.objectFields(drawings)
]
