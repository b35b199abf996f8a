#pragma once

// The program's identity, in one place for start-up, logging and the UI.
namespace Version {
inline constexpr char kApplication[] = "1.0.0.2026";
inline constexpr char kGitHash[] = "v1.0.0";
} // namespace Version
