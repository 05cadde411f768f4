#pragma once
// Behaviour of a folder tree that shows a live file system.

class QTreeView;

// Keeps the tree's current folder at its place on screen while folders appear or go around it (a
// busy /tmp above the chosen folder would otherwise push it out of view). The tree must have its
// model set.
void manter_pasta_no_lugar(QTreeView* arvore);
