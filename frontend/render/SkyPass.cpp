/*
 * Draws the sky as one triangle without vertex buffers, after Create has built the program and
 * looked up its uniforms. Draw derives what the shader needs from the view, and touches only
 * pixels that no geometry has covered.
 */
#include "frontend/render/SkyPass.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <glm/gtc/type_ptr.hpp>

#include "frontend/render/SceneShaders.h"

namespace frontend {

SkyPass::~SkyPass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool SkyPass::Create(std::string& error) {
    if (!program_.Build(SceneShaders::SkyVertex(), SceneShaders::SkyFragment(), error)) return false;
    inverseViewProj_ = program_.Uniform("uInverseViewProj");
    cameraPos_ = program_.Uniform("uCameraPos");
    sunDir_ = program_.Uniform("uSunDir");
    sunColor_ = program_.Uniform("uSunColor");
    skyColor_ = program_.Uniform("uSkyColor");
    glGenVertexArrays(1, &vao_);  // the core profile draws nothing without one; the vertices come from ids
    return true;
}

void SkyPass::Draw(const ViewSetup& view) {
    // Leads from clip space back to the world: the product applies the view first, then the
    // projection, and its inverse undoes both.
    const glm::mat4 inverse = glm::inverse(view.projection * view.view);
    program_.Use();
    glUniformMatrix4fv(inverseViewProj_, 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3fv(cameraPos_, 1, glm::value_ptr(view.cameraPosition));
    const glm::vec3 sun = glm::normalize(view.sunDirection);
    glUniform3fv(sunDir_, 1, glm::value_ptr(sun));
    glUniform3fv(sunColor_, 1, glm::value_ptr(view.sunColor));
    glUniform3f(skyColor_, view.clearColor.r, view.clearColor.g, view.clearColor.b);
    GLboolean depthWrites = GL_TRUE;
    // The caller's depth mask is read here so that it can be put back after the draw.
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    glDepthMask(GL_FALSE);
    // The sky lies exactly at the far plane, equal to a depth buffer cleared to 1, so GL_LESS
    // would reject it everywhere.
    glDepthFunc(GL_LEQUAL);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(depthWrites);
}

}  // namespace frontend
