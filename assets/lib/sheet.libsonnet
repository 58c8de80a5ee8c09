// Contact sheets; see docs/content/sculpting.md.
{
  sheet(name, size, columns, cells):: {
    baker: 'photograph',
    stage: 1,
    output: name,
    size: size,
    columns: columns,
    cells: [{ backdrop: ['#8b95a3', '#59626f'] } + cell for cell in cells],
  },
}
