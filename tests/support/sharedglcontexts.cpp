// Linked into every test of a build with the browser engine: the program then
// shares all OpenGL contexts from start-up, and the tests draw the same way.
// ORVANTO_TEST_UNSHARED_GL=1 runs a test as a build without the engine.
#include <QCoreApplication>

namespace {

void shareOpenGLContexts()
{
    if (!qEnvironmentVariableIsSet("ORVANTO_TEST_UNSHARED_GL"))
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(shareOpenGLContexts)
