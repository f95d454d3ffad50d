#pragma once

// Keys of the "review/" group. Stored in the user's INI file: never rename a key.
namespace settings::review {

inline constexpr char kSubmitted[] = "review/submitted"; // written by the review dialog
inline constexpr bool kSubmittedDefault = false;
inline constexpr char kAutoPromptDeclines[] = "review/auto_prompt_declines";
inline constexpr int kAutoPromptDeclinesDefault = 0;
inline constexpr int kAutoPromptDeclinesLimit = 3;

} // namespace settings::review
