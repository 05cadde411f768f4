#pragma once
// The program's style: the desktop's own, except that the pictures a style draws for the menu
// bar's and the tool bars' overflow buttons are loaded when one is first drawn. Every menu bar and
// tool bar makes such a button, hidden until the bar runs out of room, and loading its picture
// loads every image plugin of the toolkit, which slowed the start to the main window.

class QStyle;

// A style for QApplication::setStyle, over the style the application would use.
QStyle* novo_estilo_programa();
