// The yardstick of start-up: a bare Qt main window of the simulator's size, nothing in it.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Bare window");
  window.resize(1236, 614);
  window.show();
  return app.exec();
}
