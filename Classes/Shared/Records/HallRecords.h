/*
 * Explicitly numbered choices for the help screen's pages and events, and the user centre's pages.
 */
#pragma once

enum class HelpPage { Rules = 0, Levels = 1, About = 2 };

enum class HELP_EVENT_TYPE { Feedback = 0, TermsOfService = 1, CommonProblems = 2 };

enum class UserCenterPage { Info = 0, Bag = 1 };
