# The content build. It keeps its own record of what changed, so it runs on every build.
