#pragma once
#include <string>
#include <vector>

namespace game {

// The free games suggested after a match, in the order they take turns.
struct AdsData {
  struct GameAd {
    std::string Name;         // shown as is; without its spaces, the folder of its pictures
    std::string Description;  // under the picture, lines broken with '\n'
    std::string UrlId;        // a store game's package identifier, else its web address
    bool IsMobileGame = true;
  };

  static const std::vector<GameAd>& GameAds();

  // "Ads/<name without spaces>/"; the icon and the picture follow.
  static std::string PictureFolder(const GameAd& ad);
  static std::string IconSprite(const GameAd& ad) { return PictureFolder(ad) + "GameIcon"; }
  static std::string ImageSprite(const GameAd& ad) { return PictureFolder(ad) + "GameImage"; }
  // The address the device opens: the store's details page of a store game, else its web page.
  static std::string Link(const GameAd& ad);
};

}  // namespace game
