local skeleton = import 'people/skeleton.libsonnet';

{
  baker: 'motions',
  output: 'People/Motions',
  nodes: skeleton.nodes(),
  heel: skeleton.heel,
  clips: import 'people/clips.libsonnet',
}
