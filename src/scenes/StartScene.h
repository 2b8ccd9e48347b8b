#pragma once

namespace Kestrune {

// "Start": the first-run wizard's pages under a UI root of their own.
void BuildStartScene();

}  // namespace Kestrune
