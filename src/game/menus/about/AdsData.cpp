/*
 * Holds the list of suggested games and derives from each record its picture folder and the
 * address to open. The folder comes from the name, so renaming a game also means moving its
 * pictures. The ad screen stores a position in this list, so a changed order changes which game
 * comes next.
 */
#include "game/menus/about/AdsData.h"

#include <algorithm>

namespace game {

const std::vector<AdsData::GameAd>& AdsData::GameAds() {
  // Built on the first call and kept for the whole run, so references to its records stay valid.
  // It must not become empty: the ad screen reads a record without checking for that.
  static const std::vector<GameAd> ads = [] {
    auto web = [](std::string name, std::string text, std::string url) {
      return GameAd{std::move(name), std::move(text), std::move(url), false};
    };
    // Leaves IsMobileGame at its default of true, where the web helper sets it to false; Link
    // picks the kind of address by it.
    auto store = [](std::string name, std::string text, std::string package) {
      return GameAd{std::move(name), std::move(text), std::move(package)};
    };
    return std::vector<GameAd>{
        web("0 A.D.", "Raise an ancient city,\ngather its armies and\nhold the field in real time.",
            "https://play0ad.com"),
        web("The Battle for Wesnoth", "Lead a fantasy host hex by hex,\nturn after turn, through\nlong campaigns.",
            "https://www.wesnoth.org"),
        store("SuperTuxKart", "Kart races full of jumps,\nshortcuts and gifts\nfor the driver behind.",
              "org.supertuxkart.stk"),
        store("Mindustry", "Mine, build conveyor lines\nand turrets, and keep\nthe core alive.",
              "io.anuke.mindustry"),
        store("Shattered Pixel Dungeon", "Go down floor by floor,\nfind gear and try\nnot to die.",
              "com.shatteredpixel.shatteredpixeldungeon"),
        store("Frozen Bubble", "Aim the launcher and pop\nthree of a colour before\nthe ceiling comes down.",
              "org.jfedor.frozenbubble"),
        store("Minetest", "An open world of blocks\nto dig, craft and\nbuild in.", "net.minetest.minetest"),
        store("2048", "Slide the tiles, join\nequal numbers and\nreach 2048.", "com.uberspot.a2048"),
        store("Unciv", "Found a city, research,\ntrade and grow it into\nan empire, turn by turn.",
              "com.unciv.app"),
    };
  }();
  return ads;
}

std::string AdsData::PictureFolder(const GameAd& ad) {
  std::string folder = ad.Name;
  // Only spaces go, dots and other signs stay: a game named "A B. C" gets "Ads/AB.C/".
  folder.erase(std::remove(folder.begin(), folder.end(), ' '), folder.end());
  // The closing slash is relied on: the sprite names are appended straight to it, and the ad
  // screen cuts off exactly one character to get the file name.
  return "Ads/" + folder + "/";
}

std::string AdsData::Link(const GameAd& ad) {
  return ad.IsMobileGame ? "market://details?id=" + ad.UrlId : ad.UrlId;
}

}  // namespace game
