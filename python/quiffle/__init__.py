"""Shuffles the inner letters of every word of a text, as quiffle-cli does."""

from ._quiffle import ICU_VERSION, VERSION as __version__

__all__ = ["ICU_VERSION", "__version__"]
