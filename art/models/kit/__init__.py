"""A small modelling kit: meshes, shapes, a .glb writer and a rasteriser."""
