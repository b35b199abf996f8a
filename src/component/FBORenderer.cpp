/*
 * Draws the OpenGLItem's animated pattern into a framebuffer that the scene graph composes. The
 * constructor compiles and links the shader pair once. createFramebufferObject makes a 4-sample
 * buffer with depth and stencil. synchronize copies the item's t, the window's pixel ratio and the
 * item's size while the GUI thread waits. render then draws a single quad from those copies alone,
 * without touching the item.
 */
#include "component/FBORenderer.h"

#include "component/OpenGLItem.h"

#include <QOpenGLFramebufferObject>
#include <QQuickWindow>

#include <cmath>

namespace {

const char kVertexShader[] =
    "attribute highp vec4 vertices;varying highp vec2 coords;void main() {    gl_Position = vertices;    "
    "coords = vertices.xy;}";
const char kFragmentShader[] =
    "uniform lowp float t;varying highp vec2 coords;void main() {    lowp float i = 1. - (pow(abs(coords.x), "
    "4.) + pow(abs(coords.y), 4.));    i = smoothstep(t - 0.8, t + 0.8, i);    i = floor(i * 20.) / 20.;    "
    "gl_FragColor = vec4(coords * .5 + .5, i, i);}";
// Four corners of clip space as x/y pairs; drawn as a four-vertex triangle strip, they cover the
// whole viewport.
const float kVertices[] = {-1, -1, 1, -1, -1, 1, 1, 1};

} // namespace

FBORenderer::FBORenderer()
{
    initializeOpenGLFunctions();
    m_program.addCacheableShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader);
    m_program.addCacheableShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader);
    // The binding must come before link() to take effect; render feeds the corners through index
    // 0.
    m_program.bindAttributeLocation("vertices", 0);
    m_program.link();
}

QOpenGLFramebufferObject *FBORenderer::createFramebufferObject(const QSize &size)
{
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    format.setSamples(4);
    return new QOpenGLFramebufferObject(size, format);
}

void FBORenderer::synchronize(QQuickFramebufferObject *item)
{
    m_t = float(static_cast<OpenGLItem *>(item)->t());
    m_ratio = item->window() ? item->window()->effectiveDevicePixelRatio() : 1.0;
    m_size = item->size();
}

void FBORenderer::render()
{
    glClearColor(0, 0, 0, 0);
    glEnable(GL_DEPTH_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    m_program.bind();
    m_program.enableAttributeArray(0);
    // With no array buffer bound, setAttributeArray reads kVertices from client memory instead of
    // treating it as an offset into a buffer.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    m_program.setAttributeArray(0, GL_FLOAT, kVertices, 2);
    m_program.setUniformValue("t", m_t);

    // The item's size is in logical pixels and the framebuffer is in device pixels: a 200x100 item
    // at ratio 1.5 gets a 300x150 viewport.
    glViewport(0, 0, int(std::lround(m_size.width() * m_ratio)), int(std::lround(m_size.height() * m_ratio)));
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Source alpha is added onto the cleared, fully transparent target.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    m_program.disableAttributeArray(0);
    m_program.release();
}
