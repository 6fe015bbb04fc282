/*
 * Makes sounds by building a shell pipeline and collecting the MP3 data that it prints. For a
 * `sound`, every note becomes a sox command of its own, which an outer sox runs as an input, mixes
 * with the others, cuts to length and levels. A `voice` starts from speech instead, and both end
 * in the same encoder and in `runPipeline`.
 */
#include "Tools/ArtGen/Output/Sound.h"

#include "Tools/ArtGen/Recipe/Scope.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace artgen {
namespace {

// -R makes sox's noise the same in every run.
const std::string kSox = "sox -R -V1 ";
const std::string kWaveFormat = " -t wav -r 44100 -c 1 -b 16 ";
const std::string kEncoder = " | lame --quiet -b 64 - -";

// Ends the quotes, adds an escaped quote and opens them again: it's becomes 'it'\''s'. Notes are
// quoted once per shell they pass through, so the calls nest.
std::string quote(const std::string& word) {
    std::string quoted = "'";
    for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string runPipeline(const Statement& at, const std::string& pipeline) {
    // Without pipefail, the status would be that of the last program alone and a failing sox would
    // go unnoticed. The `e` keeps the pipe from being inherited by programs that other rendering
    // threads start.
    FILE* pipe = popen(("bash -o pipefail -c " + quote(pipeline)).c_str(), "re");
    if (!pipe) at.fail("cannot start a shell");
    std::string output;
    char buffer[4096];
    while (const size_t count = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, count);
    if (pclose(pipe) != 0 || output.empty()) at.fail("sox, lame or espeak-ng failed; are they installed?");
    return output;
}

// A sox input that plays one note at its time: it starts softly and dies away.
std::string noteInput(const Statement& note) {
    if (note.command != "note") note.fail("does not belong in a sound");
    note.accept(4, {"volume attack below above"});
    const std::string length = numberText(note.number(1));
    const double attack = note.option("attack", .002);
    // The leading bar makes sox run the rest as a command and read its output.
    std::string command = "|" + kSox + "-n -r 44100 -c 1 -p synth " + length + " " + quote(note.text(2));
    if (note.arguments.size() > 3) command += " " + quote(note.text(3));
    command += " vol 0.5";
    if (note.has("below")) command += " lowpass " + numberText(note.option("below", 0));
    if (note.has("above")) command += " highpass " + numberText(note.option("above", 0));
    // Two fades multiply, so the note drops faster than along one straight line. For 1 second and
    // an attack of .002 they last .97804 and .9 seconds, and both end at 1.
    command += " fade t " + numberText(attack) + " " + length + " " + numberText((note.number(1) - attack) * .98);
    command += " fade t 0 " + length + " " + numberText(note.number(1) * .9);
    command += " pad " + numberText(note.number(0));
    // With `-v` given, sox does not divide an input by the number of inputs, so a note's share of
    // the mix does not depend on how many there are.
    return " -v " + numberText(note.option("volume", 1) / 4) + " " + quote(command);
}

}  // namespace

FileContents renderSound(const Statement& sound) {
    sound.accept(2, {"level reverb"});
    if (sound.block.empty()) sound.fail("has no notes");
    const std::string length = numberText(sound.number(1));
    // Mixing needs at least two inputs, so a single note goes without `-m`.
    std::string pipeline = kSox + (sound.block.size() > 1 ? "-m" : "");
    for (const auto& note : sound.block) pipeline += noteInput(note);
    // Padding by the full length and trimming afterwards gives exactly that length, whether the
    // notes end early or late.
    pipeline += kWaveFormat + "- pad 0 " + length;
    if (sound.has("reverb")) pipeline += " reverb " + numberText(sound.option("reverb", 0));
    pipeline += " trim 0 " + length + " fade t 0 -0 0.02 norm " + numberText(sound.option("level", -9));
    return {runPipeline(sound, pipeline + kEncoder)};
}

FileContents renderVoice(const Statement& voice) {
    voice.accept(2, {"variant pitch speed level"});
    std::string pipeline = "espeak-ng --stdout -v " + quote("cmn-latn-pinyin+" + voice.option("variant", "m3"));
    pipeline += " -p " + numberText(voice.option("pitch", 50)) + " -s " + numberText(voice.option("speed", 160));
    pipeline += " " + quote(voice.text(1)) + " | " + kSox + "-t wav -" + kWaveFormat + "- vol 0.5 rate 44100";
    // `silence` with these arguments trims the start, so the speech is turned round to trim its
    // end and then turned back. The padding after it leaves the reverb room to fade.
    pipeline += " highpass 120 lowpass 5200 reverse silence 1 0.01 0.1% reverse pad 0 0.12 reverb 14 norm ";
    return {runPipeline(voice, pipeline + numberText(voice.option("level", -7)) + kEncoder)};
}

}  // namespace artgen
