#include "Tools/Sandbox/Sandbox.h"

#include "BuildPaths.h"

namespace sandbox {

Sandbox::Sandbox(const Options& options)
    : m_world(options.dataFolder, options.seed),
      m_web(m_world, options.webPort, options.resourceFolder.empty() ? build::kResourceDir : options.resourceFolder) {}

}  // namespace sandbox
